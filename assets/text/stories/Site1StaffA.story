left Mayor = MC
right Poppy = Site1StaffA

[Site1StaffALv1]
Poppy: Poppy, reporting for my first day! Of my first job! Ever! | 오늘 첫 출근한 달래입니다! 태어나서 첫 직장이에요!
Mayor: Welcome! When you're at work, the two lower floors will earn more. Just relax. | 반가워요! 달래 씨가 일하면 아래 두 층 수입이 올라요. 긴장 풀고요.
Poppy: "Just... relax." Got it! I've underlined it twice! | "긴장... 풀기." 적었어요! 밑줄도 두 번 쳤어요!
Mayor & Poppy: Let's open up! | 영업 시작!

[Site1StaffALv4]
Poppy: Mayor, I've finished my list of this week's mistakes! Volume one! | 촌장님, 이번 주 실수 목록 다 썼어요! 제1권이요!
Mayor: "Said 'Thank you, come again!' to a customer on his way in." | "들어오는 손님께 '안녕히 가세요'라고 함."
Poppy: And page nine is where I opened the till on my tummy with a rock. | 9쪽은 돈통을 배에 올리고 돌로 깬 일이에요.
Poppy: It's how we do clams at home! I panicked! | 집에선 조개를 그렇게 까거든요! 당황해서 그만!
? Everybody makes mistakes. | 실수는 누구나 해요.
? That till always did stick. | 그 돈통 원래 잘 안 열렸어요.
Poppy: "Is being... nice about it." That means it's serious. | "애써... 위로해 주심." 심각하다는 뜻이구나.
Mayor: Is there a list of what went right? | 잘한 일 목록은 없어요?
Poppy: Was I meant to keep one? Oh no! That's another mistake! | 그것도 써야 했어요? 어떡해! 실수 하나 추가!
Poppy: I'm going to need a longer pencil! | 더 긴 연필이 필요하겠어요!

[Site1StaffALv7]
Poppy: I dropped my notebook in the pond! I had to work all day without it! | 수첩을 연못에 빠뜨렸어요! 하루 종일 수첩 없이 일했어요!
Mayor: How did you manage? | 그래서 어떻게 했어요?
Poppy: Terribly! A little boy was crying, and I couldn't look up what to do. | 엉망이었죠! 꼬마가 우는데 어떡할지 찾아볼 수가 없잖아요.
Poppy: So I just held his paw, the way we do in the river, so nobody drifts off. | 그래서 그냥 손을 잡아 줬어요. 강에서 안 떠내려가게 잡듯이요.
Mayor: And then his mother found him? | 그러다 엄마가 찾으러 왔고요?
Poppy: Yes, but I missed eleven sales. I was always the slow one at home. | 네, 근데 손님을 열한 분 놓쳤어요. 집에서도 늘 제가 굼떴어요.
? Poppy, that was exactly right. | 달래 씨, 그게 정답이었어요.
? I'd have done just the same. | 저라도 똑같이 했을 거예요.
Poppy: But it wasn't written down anywhere! | 그렇지만 어디에도 안 적혀 있던 건데요.
Mayor: I see. It has to be in writing, does it? | 그렇군요. 적혀 있어야 믿는단 말이죠?

[Site1StaffALv10]
Poppy: You wanted to see me? Is it the sack? I've brought my own sack. | 부르셨어요? 저 잘리나요? 짐 쌀 보자기는 가져왔어요.
Mayor: I've got you a new notebook. It's been round the town first. | 새 수첩을 준비했어요. 마을을 한 바퀴 돌고 온 거예요.
Poppy: But it's full already. "She remembers my name." "She warms the spoons." | 벌써 꽉 찼는데요. "내 이름을 기억해 줌." "숟가락을 데워 줌."
Poppy: This one's in crayon. It's two paws, holding on. | 이건 크레용이네요. 꼭 잡은 손 두 개.
Mayor: It's the list of what went right. The last page is mine. | 잘한 일 목록이에요. 마지막 장은 제가 썼어요.
Poppy: "Well done, Poppy." It's underlined twice. | "참 잘했어요, 달래 씨." 밑줄이 두 번이에요.
? Volume two is on order. | 제2권도 주문해 뒀어요.
? Do you want to write that down? | 그것도 받아 적을래요?
Poppy: I'll keep it in my pocket, with my favourite stone. | 제일 아끼는 조약돌이랑 같이 주머니에 넣어 둘래요.
Poppy: And I don't need my pencil. I think I'll remember this one. | 연필은 필요 없어요. 이건 안 적어도 기억할 것 같아요.
