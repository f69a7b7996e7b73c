left Mayor = MC
right Mabel = Site4StaffB

[Site4StaffBLv1]
Mabel: How nice to see you again, Mayor. | 다시 뵙게 되어 반가워요, 촌장님.
Mayor: Again? | 다시요?
Mabel: Nine years ago, on a bus. You had a cheese sandwich and the hiccups. | 구 년 전 버스에서요. 치즈 샌드위치를 들고 딸꾹질을 하셨죠.
Mayor: What a memory! You won't miss any coins on your rounds, then. | 기억력이 대단해요! 수금할 때 동전 놓칠 일은 없겠네요.
Mabel: There's one behind your left heel. Allow my trunk. I'm Mabel. | 왼쪽 뒤꿈치에 하나 있네요. 코로 집을게요. 코코예요.
Mabel: You're about to say "Welcome aboard". You said it to the last seven. It's still nice. | 이제 "잘 부탁해요" 하실 거죠. 앞의 일곱 분께도 그러셨어요. 그래도 좋네요.

[Site4StaffBLv4]
Mayor: Mabel, I've a joke for you. Why did the... | 코코 씨, 농담 하나 할게요. 세상에서 제일...
Mabel: To get to the other side. It's a good one. I heard it when I was three. | 뜨거운 과일은 천도복숭아. 재밌죠. 세 살 때 들었어요.
Mayor: Is it tiring, remembering everything? | 다 기억하면 피곤하지 않아요?
Mabel: It's like living in a house where all the lights are on. | 불이 전부 켜진 집에 사는 것 같아요.
Mabel: Everything's a bit like something before, so I always see it coming. | 뭐든 전에 본 것과 닮아서, 다음에 뭐가 올지 다 보여요.
? Have you never been surprised? | 놀라 본 적이 한 번도 없어요?
? BOO! | 왁!
Mabel: Not yet. Everyone breathes in first. It looks such fun, when people drop things. | 아직은요. 다들 먼저 숨을 들이쉬거든요. 놀라는 건 재밌어 보이던데요.
Mabel: Please don't plan anything. That's your planning eyebrow. | 뭘 꾸미진 마세요. 지금 그거, 뭔가 꾸밀 때 나오는 눈썹이에요.

[Site4StaffBLv7]
Mayor & Mabel: Surprise! | 서프라이즈!
Mayor: You said it with me. | 저랑 동시에 말했네요.
Mabel: I'm sorry. You bought forty candles on Monday, and Pelkin was rehearsing. | 미안해요. 월요일에 초를 사셨고, 펠킨 씨가 연습을 하셔서요.
Mabel: The bear is behind the curtain. Most of him. Hello, Barley. | 곰 씨는 커튼 뒤에 계시죠. 거의 다요. 안녕하세요, 보리 씨.
Mayor: That's our fifth try. | 이걸로 다섯 번째 실패네요.
Mabel: And I'll treasure all five. I did practise a gasp. Would you like it? | 다섯 번 다 소중해요. 놀라는 연습도 했는데 보실래요?
? Go on, then. | 어디 한번 봐요.
? Only a real one will do. | 진짜가 아니면 안 돼요.
Mabel: "Oh." No, it isn't very good. Let's have the cake. It's lemon. | "어머." 역시 별로죠. 케이크 먹어요. 레몬 맛이잖아요.
Mabel: Do give up, Mayor. I'm the one who remembers people. It needn't go both ways. | 이제 그만하셔도 돼요. 기억하는 건 제 몫이니까요.
Mayor: All right. No more plans, I promise. | 알았어요. 이제 안 꾸밀게요. 약속해요.

[Site4StaffBLv10]
Mabel: Good evening. Your eyebrow is quite flat. You really have given up. | 안녕하세요, 촌장님. 눈썹이 얌전하네요. 정말 포기하셨군요.
Mayor: I have. Oh, I passed the stall, so I got you these. | 그럼요. 아, 노점 지나다가 이거 샀어요.
Mabel: Peanuts. With the... with the skins left on. | 땅콩이네요. 빨간... 속껍질을 안 벗긴 거.
Mayor: You said once that your gran did them that way. It was raining, you had a cold. | 할머니가 그렇게 볶아 주셨다면서요. 비 오고 감기 걸린 날에요.
Mabel: I said that one time. Under my breath. A hundred and twelve days ago. | 딱 한 번 한 말인데요. 혼잣말로. 백십이 일 전에.
Mayor: Did you? It just stuck. | 그랬나요? 그냥 기억에 남았어요.
Mabel: PRRRAAAAHP! | 뿌우우우우!
? Mabel! You've dropped your sack! | 코코 씨! 자루를 떨어뜨렸어요!
? Was that a gasp? | 방금 놀란 거예요?
Mabel: Somebody remembered me. That's not like anything. That's never happened before. | 누가 저를 기억해 줬어요. 닮은 기억이 하나도 없어요. 처음이에요.
Mayor: There are coins rolling all down the stairs. | 동전이 계단으로 다 굴러가요.
Mabel: And I've no idea where they've gone! Isn't it wonderful? | 어디로 갔는지 하나도 모르겠어요! 정말 멋지지 않아요?
Mabel: I'll never forget this. I know I never do. But this one is on purpose. | 절대 안 잊을게요. 원래 안 잊지만, 이건 일부러요.
