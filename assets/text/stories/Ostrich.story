left Mayor = MC
right Plume = Ostrich

[OstrichLv1]
Plume: No photographs, darling! Oh, very well. This side. | 사진은 안 돼, 자기! 아이, 할 수 없지. 이쪽 얼굴로.
Mayor: I haven't a camera. Have we met? | 사진기는 없는데요. 전에 뵌 적 있나요?
Plume: Plume! The dancer! Thirty opening nights, every one sold out! | 깃순이야! 무용가! 첫 공연만 서른 번, 전부 매진!
Mayor: Everybody, look! A famous dancer! ...Madam? Why is your head in the flowerpot? | 여러분, 유명한 무용가래요! ...여사님? 왜 화분에 머리를?
Plume: I am smelling the roots, darling. Have they stopped looking? | 뿌리 향기를 맡는 중이야, 자기. 다들 이제 안 봐?
Plume: Have a ticket. I always seem to have some left over. | 표 한 장 가져. 이상하게 늘 표가 남더라.

[OstrichLv4]
Mayor: I found your old reviews. "The finest tail feathers ever to face an audience." | 옛날 공연 평을 찾았어요. "객석을 향한 역사상 최고의 꽁지."
Plume: They adored me. | 다들 날 사랑했지.
Mayor: "Held one pose for two hours." | "두 시간 동안 한 자세를 유지했다."
Plume: It was very modern. | 아주 현대적인 작품이었어.
Mayor: "The stage will need a new floorboard." | "무대 바닥은 새로 깔아야 할 것이다."
Plume: Oh, put them away! Yes! The curtain goes up and my head goes down! | 그만 치워! 그래! 막이 오르면 내 머리는 내려가!
? All thirty times? | 서른 번 전부요?
? So there was never a second night. | 그래서 첫 공연만 있었군요.
Plume: I have never danced one step in public. It's the eyes, darling. They come in pairs. | 남 앞에선 한 발짝도 못 췄어. 눈 때문이야. 다들 두 개씩이잖아.
Mayor: And when nobody is watching? | 아무도 안 볼 때는요?
Plume: In my kitchen I am a miracle. The kettle has been moved to tears. | 우리 집 부엌에선 기적이지. 주전자가 감동해서 울 정도야.
Plume: Now help me up. I wish to sweep out. | 이제 부축해 줘. 우아하게 퇴장할 거니까.

[OstrichLv7]
Plume: An audience of one. I can't think how you talked me into it. | 관객 한 명이라니. 내가 어쩌다 넘어갔나 몰라.
Mayor: I've moved all the flowerpots. | 화분은 전부 치워 뒀어요.
Plume: Brute. Very well. "The Swan Who Was Taller". And a one, and a... no. You're looking. | 잔인해라. 좋아. "키 큰 백조". 하나, 둘... 안 돼. 보고 있잖아.
? I'll shut my eyes. | 눈 감고 있을게요.
? I'll put a bucket on my head. | 양동이를 쓰고 있을게요.
Plume: You would miss the whole thing, just so that I could do it? | 날 춤추게 하려고 공연을 통째로 놓치겠다고?
Mayor: I can't see a thing. Whenever you're ready. | 아무것도 안 보여요. 준비되면 시작하세요.
Plume: ...La. La da dee. And turn, and turn, and LEAP! | ...라. 라라라. 돌고, 돌고, 날아서!
Mayor: I felt the breeze from that one. | 방금 건 바람이 여기까지 왔어요.
Plume: And down. Oh! Eight whole minutes. How was I? | 그리고 착지. 어머! 팔 분이나 췄어. 나 어땠어?
Mayor: It sounded like rain on leaves. And you were laughing. | 나뭇잎에 비 떨어지는 소리 같았어요. 그리고 웃고 계셨고요.
Plume: Was I? When I was a chick, they laughed. All neck and knees, they said. | 내가? 어릴 땐 남들이 웃었지. 목이랑 무릎밖에 없다고.
Plume: I've been listening for it ever since. It's quieter underground. | 그 뒤로 늘 그 소리가 들릴까 겁났어. 땅속은 조용하거든.
Mayor: I wish I could have seen it. | 눈으로도 봤으면 좋았을 텐데요.
Plume: Do you know, darling, so do I. How very odd. | 있지, 자기. 나도 그래. 참 별일이지.

[OstrichLv10]
Plume: Opening night thirty-one. The plaza is packed. I shall be sick, and it's a long way up. | 서른한 번째 첫 공연. 광장이 꽉 찼어. 울렁거려. 목도 긴데.
Mayor: Peep through the curtain. | 막 사이로 살짝 내다보세요.
Plume: Why, they're all wearing blindfolds. Even the little ones. | 세상에, 다들 눈을 가렸잖아. 꼬마들까지.
Mayor: They stay on until you say so. If you never do, that's fine. | 풀라고 하실 때까지 안 풀어요. 끝까지 안 하셔도 괜찮고요.
Plume: They paid for tickets to see nothing? | 아무것도 못 볼 걸 알면서 표를 샀다고?
? They came for you. | 여사님을 위해 온 거예요.
? The front row paid double. | 맨 앞줄은 두 배 냈어요.
Plume: Ridiculous town. Mind my mascara. Curtain! | 어이없는 마을이야. 화장 번지겠네. 막 올려!
Plume: And glide... and turn... oh, this is good. Oh, this is the best I've ever been. | 미끄러지고... 돌고... 어머, 좋아. 내 평생 최고야.
Plume: And here comes the leap, and they're all going to MISS it! | 이제 도약인데, 이걸 아무도 못 본다니!
Plume: Oh, take them off! Take them off, darlings! LOOK AT ME! | 풀어! 다들 풀어, 자기들! 나를 봐!
Mayor: Everyone says that ostriches can't fly. Everyone is wrong. | 타조는 못 난다더니. 다 틀린 말이었네요.
Plume: I did it. Right to the end. What is that noise? Is it hail? | 해냈어. 끝까지. 이게 무슨 소리야? 우박이야?
Mayor: It's applause. That's how it sounds above ground. | 박수예요. 땅 위에서 들으면 이런 소리예요.
Plume: I must have more of it. Darling, what does one call the night after opening night? | 더 듣고 싶어. 자기, 첫 공연 다음 날은 뭐라고 불러?
Mayor: Plume, your head's going down again! | 여사님, 머리가 또 내려가요!
Plume: It's a bow, you goose. And this one is for you. | 인사하는 거야, 바보. 이건 자기한테 하는 거고.
